// Answers what a test sets off and would leave waiting on the user: a message box, a file
// dialog, an open menu. One polling answerer looks every 5 ms at the open popup menu, or
// else the active modal window, and hands it to an answer until the answer is done; the
// message-box answerer on top of it records every box and presses its OK button, so no box
// is ever left open. The benchmarks and the screenshot tool use them too, so they need
// nothing of Qt Test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class PollingAnswerer : public QObject
{
public:
    // answer: given the window waiting on the user, answers it if it is its kind, and
    // returns true once it is done (it is then asked no more).
    explicit PollingAnswerer(std::function<bool(QWidget *)> answer) : m_answer(std::move(answer))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start();
    }
    bool answered() const { return m_answered; }

private:
    void look()
    {
        if (m_answered)
            return;
        QWidget *waiting = QApplication::activePopupWidget();
        if (waiting == nullptr)
            waiting = QApplication::activeModalWidget();
        if (waiting != nullptr && waiting->isVisible())
            m_answered = m_answer(waiting);
    }

    std::function<bool(QWidget *)> m_answer;
    QTimer m_timer;
    bool m_answered = false;
};

// An answer for one kind of window (QMessageBox, QFileDialog, QMenu); others are left be.
template <class Window>
std::function<bool(QWidget *)> answering(std::function<bool(Window *)> answer)
{
    return [answer = std::move(answer)](QWidget *waiting) {
        auto *window = qobject_cast<Window *>(waiting);
        return window != nullptr && answer(window);
    };
}

struct AnsweredBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

class ModalAnswerer
{
public:
    const QList<AnsweredBox> &boxes() const { return m_boxes; }
    QStringList texts() const
    {
        QStringList list;
        for (const AnsweredBox &box : m_boxes)
            list.append(box.text);
        return list;
    }
    void clear() { m_boxes.clear(); }

private:
    bool answer(QMessageBox *box)
    {
        m_boxes.append({box->windowTitle(), box->text(), box->icon()});
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
        return false; // every box, for as long as the answerer lives
    }

    QList<AnsweredBox> m_boxes;
    PollingAnswerer m_poller{
        answering<QMessageBox>([this](QMessageBox *box) { return answer(box); })};
};
