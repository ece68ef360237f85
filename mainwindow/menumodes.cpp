// The main menu, the view and float modes, and the two settings that carry them over a restart.

#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thihub.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/thisettingsvalue.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/mainmenutable.h"
#include "mainwindow/tclassmainform_3237170.h"

namespace velmo {

namespace {

constexpr char kViewKey[] = "Software\\Velmo_calc\\view";
constexpr char kFloatKey[] = "Software\\Velmo_calc\\float";
constexpr char kValueName[] = "1250";
constexpr char kFloatOnText[] = "yes";
constexpr char kFloatOffText[] = "no";
constexpr int kNormalHeight = 300;
constexpr int kLiteHeight = 160;

} // namespace

void TClassMainForm_3237170::makeMenuAndModes()
{
    m_menuDispatcher = &make<THIHub>(1, static_cast<int>(kMenuDispatch.size()));
    m_normalView = &make<THIHub>(1, 2);
    m_liteView = &make<THIHub>(1, 2);
    m_floatOn = &make<THIHub>(1, 3);
    m_floatOff = &make<THIHub>(1, 3);
    m_savedSettings = &make<THIHub>(1, 3);

    for (const MenuDispatchRow &row : kMenuDispatch)
        m_menuMatchers.push_back(&make<THICase>(TData(row.caption)));
    m_savedViewIsNormal = &make<THICase>(TData(menucaption::kNormalView));
    m_savedViewIsLite = &make<THICase>(TData(menucaption::kLiteView));
    m_savedFloatIsOn = &make<THICase>(TData(kFloatOnText));
    m_savedFloatIsOff = &make<THICase>(TData(kFloatOffText));

    m_normalHeight = &make<THIConstant>(TData(kNormalHeight));
    m_liteHeight = &make<THIConstant>(TData(kLiteHeight));
    m_alwaysOnTop = &make<THIConstant>(TData(1));
    m_normalOrder = &make<THIConstant>(TData(0));

    m_savedView = &make<THISettingsValue>(kViewKey, kValueName);
    m_savedFloat = &make<THISettingsValue>(kFloatKey, kValueName);
    m_savedFloatAgain = &make<THISettingsValue>(kFloatKey, kValueName);
    // The view writers store the caption that chose them, which is the view's own name.
    m_viewWriterNormal = &make<THISettingsValue>(kViewKey, kValueName);
    m_viewWriterLite = &make<THISettingsValue>(kViewKey, kValueName);
    m_floatWriterOn = &make<THISettingsValue>(kFloatKey, kValueName, kFloatOnText);
    m_floatWriterOff = &make<THISettingsValue>(kFloatKey, kValueName, kFloatOffText);

    m_mainMenu = &make<THIPopupMenu>(mainMenuItems());
}

void TClassMainForm_3237170::wireMenuAndModes()
{
    // The menu strip's click pops the menu up; see wireKeypad().
    link(m_mainMenu->chosen, m_menuDispatcher->input(0));
    for (std::size_t i = 0; i < kMenuDispatch.size(); ++i) {
        link(m_menuDispatcher->output(static_cast<int>(i)), m_menuMatchers[i]->check);
        OutputPoint &matched = m_menuMatchers[i]->matched;
        switch (kMenuDispatch[i].command) {
        case MenuCommand::NormalView:
            link(matched, m_normalView->input(0));
            break;
        case MenuCommand::LiteView:
            link(matched, m_liteView->input(0));
            break;
        case MenuCommand::ClearArchive:
            link(matched, archive->input(1));
            break;
        case MenuCommand::OpenLegend:
            link(matched, legendDialog->input(0));
            break;
        case MenuCommand::OpenAbout:
            link(matched, aboutDialog->input(0));
            break;
        case MenuCommand::Exit:
            link(matched, form.closeWindow);
            break;
        case MenuCommand::OpenBaseConversion:
            link(matched, baseConversionDialog->input(0));
            break;
        }
    }

    link(m_normalView->output(0), m_normalHeight->run);
    link(m_normalHeight->result, form.setHeight);
    link(m_normalView->output(1), m_viewWriterNormal->write);

    link(m_liteView->output(0), m_liteHeight->run);
    link(m_liteHeight->result, form.setHeight);
    link(m_liteView->output(1), m_viewWriterLite->write);

    // Which of the two buttons on one place is in front is all the user sees of the mode.
    link(floatOnButton->clicked, m_floatOn->input(0));
    link(m_floatOn->output(0), floatOffButton->bringToFront);
    link(m_floatOn->output(1), m_alwaysOnTop->run);
    link(m_alwaysOnTop->result, form.stayOnTop);
    link(m_floatOn->output(2), m_floatWriterOn->write);

    link(floatOffButton->clicked, m_floatOff->input(0));
    link(m_floatOff->output(0), floatOnButton->bringToFront);
    link(m_floatOff->output(1), m_normalOrder->run);
    link(m_normalOrder->result, form.stayOnTop);
    link(m_floatOff->output(2), m_floatWriterOff->write);

    // The saved view is applied as if its item had been chosen. Only the two view captions get
    // through: whatever else the store holds must not exit or open dialogs at every start.
    link(m_savedSettings->output(0), m_savedView->read);
    link(m_savedView->result, m_savedViewIsNormal->check);
    link(m_savedViewIsNormal->matched, m_menuDispatcher->input(0));
    link(m_savedViewIsNormal->unmatched, m_savedViewIsLite->check);
    link(m_savedViewIsLite->matched, m_menuDispatcher->input(0));

    // Anything but "yes" ends with float mode off and "no" saved. The second read sees what the
    // first step wrote; only when that write failed do both steps run, and float mode ends on.
    link(m_savedSettings->output(1), m_savedFloat->read);
    link(m_savedFloat->result, m_savedFloatIsOn->check);
    link(m_savedFloatIsOn->unmatched, m_floatOff->input(0));
    link(m_savedSettings->output(2), m_savedFloatAgain->read);
    link(m_savedFloatAgain->result, m_savedFloatIsOff->check);
    link(m_savedFloatIsOff->unmatched, m_floatOn->input(0));
}

} // namespace velmo
