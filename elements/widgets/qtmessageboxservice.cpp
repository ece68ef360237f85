#include "elements/widgets/qtmessageboxservice.h"

#include "elements/widgets/thimainform.h"

#include <QApplication>
#include <QMessageBox>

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
    box.exec();
}

} // namespace velmo
