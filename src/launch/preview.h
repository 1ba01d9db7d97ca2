// The launch script preview: the exact lines the next launch would write and the
// command it would start, shown read-only. Nothing is stored and no file is written.
#pragma once

#include <QWidget>

struct LaunchPreview;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TScriptpreview : public QWidget
{
    Q_OBJECT

public:
    explicit TScriptpreview(QWidget *parent = nullptr);

    // Shows what a launch would do now.
    void showPreview(const LaunchPreview &preview);

private:
    QLabel *Scriptlabel;
    QPlainTextEdit *Scripttext;
    QLabel *Commandlabel;
    QPushButton *Closebutton;
};
