// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

#include <string>

namespace velmo {

class THIImgBtn;
class THIWinExec;

/// The about dialog: the product's picture and a button that opens the maker's page, by default
/// the user guide shipped with the program. Its key-downs reach the main window's handler first.
class AboutDialog : public DialogGraph
{
public:
    AboutDialog(THIMultiElement &container, THIMainForm &owner);

    /// The address the web page button opens: the VELMO_ABOUT_URL build option, or the file
    /// address of the shipped user guide when that is empty.
    static std::string pageAddress();

    THIImgBtn *webPageButton = nullptr;
    THIWinExec *webPage = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
