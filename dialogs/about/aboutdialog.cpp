// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about/aboutdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiwinexec.h"
#include "elements/widgets/shippedguide.h"
#include "elements/widgets/thiimgbtn.h"
#include "velmo_identity.h"

#include <QUrl>

namespace velmo {

namespace place = layout::aboutdialog;

AboutDialog::AboutDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner,
                  {QT_TRANSLATE_NOOP("velmo", "О программе"), place::kFrame,
                   THIMainForm::DialogFrame::Single})
{
    // Keys pressed here still work the calculator, as in the main window.
    form().setKeysToOwner(true);
}

void AboutDialog::makeOwnControls()
{
    webPageButton = &makeButton(place::kWebPage, "", place::kWebPageName);
    webPage = &make<THIWinExec>(pageAddress());
    // The dialog stays open: the page opens beside it, once per click.
    link(webPageButton->clicked, webPage->run);
}

std::string AboutDialog::pageAddress()
{
    if (kAboutAddress[0] != '\0')
        return kAboutAddress;
    return QUrl::fromLocalFile(shippedGuidePath()).toString(QUrl::FullyEncoded).toStdString();
}

} // namespace velmo
