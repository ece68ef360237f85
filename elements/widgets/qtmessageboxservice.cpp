// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtmessageboxservice.h"

#include "elements/widgets/thimainform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QMessageBox>
#include <QShortcut>

namespace velmo {

namespace {

QWidget *ownerWindow(MessageOwner owner)
{
    switch (owner) {
    case MessageOwner::MainWindow:
        return THIMainForm::mainForm();
    case MessageOwner::ActiveWindow:
        return QApplication::activeWindow();
    case MessageOwner::None:
        break;
    }
    return nullptr;
}

} // namespace

void QtMessageBoxService::show(MessageOwner owner, const std::string &caption,
                               const std::string &text)
{
    QMessageBox box(ownerWindow(owner));
    box.setWindowTitle(QString::fromStdString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // The box stands for the system's plain one: its button reads "OK" in every language and
    // carries none of the style's pictures.
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    // Ctrl+C copies the message, as the system's box lets one do with an error to report.
    const QShortcut copy(QKeySequence::Copy, &box,
                         [&box] { QGuiApplication::clipboard()->setText(box.text()); });
    box.exec();
}

} // namespace velmo
