// The about window: the program's title, credits, addresses and two pictures, all fixed.
// It reads nothing and stores nothing, so it looks the same on every opening.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class TAboutform : public QWidget
{
    Q_OBJECT

public:
    explicit TAboutform(QWidget *parent = nullptr);

private:
    // Closes (hides) the window.
    void Button1Click();

    QLabel *Label1;
    QLabel *Image1;
    QLabel *Label2;
    QLabel *Image2;
    QLabel *Label5;
    QLabel *Label3;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label4;
    QLabel *Label6;
    QPushButton *Button1;
};
