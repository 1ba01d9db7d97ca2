// The readme viewer: shows the Ixo add-on's readme.txt (rich text with its formatting,
// any other file as plain text) and prints it. The file is read afresh every time the
// window goes from hidden to shown, never when it is only brought to the front; what the
// user types into the box lasts until then and is printed with the rest, never saved.
#pragma once

#include <QWidget>

class QFrame;
class QPushButton;
class QTextEdit;

class TReadmeform : public QWidget
{
    Q_OBJECT

public:
    explicit TReadmeform(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The show handler: enters the add-on's directory and loads readme.txt from it,
    // replacing the box's content, with the caret at the top. Fails with "Cannot open
    // file readme.txt" when the directory cannot be entered or the file cannot be read,
    // and with a message naming the file when it is not a regular file, larger than
    // 4 MiB or too long to show; the box then keeps what it held.
    void loadreadmefile();
    // Prints what the box holds now, as the job "Ixo readme.txt file".
    void PrintbuttonClick();
    // Closes (hides) the window.
    void OKbuttonClick();

    QFrame *Panel1;
    QTextEdit *Richedit1;
    QFrame *Panel2;
    QPushButton *OKbutton;
    QPushButton *Printbutton;
};
