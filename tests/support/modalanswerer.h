// Answers the modal message boxes a window test sets off: it watches for the active
// modal box, records its caption, text and icon, and presses its OK button, so no box
// is ever left open. The benchmarks and the screenshot tool use it too, so it needs
// nothing of Qt Test.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

struct AnsweredBox
{
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

class ModalAnswerer : public QObject
{
public:
    ModalAnswerer()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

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
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        m_boxes.append({box->windowTitle(), box->text(), box->icon()});
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
    }

    QTimer m_timer;
    QList<AnsweredBox> m_boxes;
};
