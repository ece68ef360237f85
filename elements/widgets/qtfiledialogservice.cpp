// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtfiledialogservice.h"

#include "elements/widgets/thimainform.h"

#include <QDir>
#include <QFileDialog>

namespace velmo {

// Lets the user pick a save path in a modal dialog and returns it as UTF-8; the file itself is not
// written here.
std::optional<std::string> QtFileDialogService::askSavePath(const std::string &caption,
                                                            const std::string &suggestedName)
{
    // A relative name lands in the home folder; filePath() returns an absolute one unchanged.
    const QString suggested = QDir::home().filePath(QString::fromStdString(suggestedName));
    const QString path = QFileDialog::getSaveFileName(THIMainForm::mainForm(),
                                                      QString::fromStdString(caption), suggested);
    // Cancelling the dialog gives an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace velmo
