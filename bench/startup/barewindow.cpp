// SPDX-License-Identifier: GPL-3.0-or-later
// bare-window: the floor of any Qt Widgets program, a label in a 300x300 window, built with the
// same compiler, flags and Qt as the calculator.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello, Qt"));
    label.resize(300, 300);
    label.show();
    return QApplication::exec();
}
