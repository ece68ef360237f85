// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/archivekeeping.h"

#include "archive/archiveports.h"
#include "archive/thikeptarchive.h"
#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/thisettingsvalue.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/savedsettings.h"

namespace velmo {

namespace {

using savedsettings::kArchiveKey;
using savedsettings::kOffText;
using savedsettings::kOnText;
using savedsettings::kValueName;

} // namespace

// The reader and both writers address the same saved value. Each writer carries one fixed text, so
// the keeper only has to signal which way it was switched.
ArchiveKeeping::ArchiveKeeping(ElementOwner &graph)
    : keeper(&graph.make<THIKeptArchive>(kOnText))
    , savedSetting(&graph.make<THISettingsValue>(kArchiveKey, kValueName))
    , m_savedIsOn(&graph.make<THICase>(TData(kOnText)))
    , m_writerOn(&graph.make<THISettingsValue>(kArchiveKey, kValueName, kOnText))
    , m_writerOff(&graph.make<THISettingsValue>(kArchiveKey, kValueName, kOffText))
{ }

void ArchiveKeeping::wire(THIMainForm &form, THIPopupMenu &mainMenu, THIMultiElement &archive)
{
    // The value read is compared with the on text, and only a match is passed to keepOn; the off
    // text triggers nothing here.
    link(savedSetting->result, m_savedIsOn->check);
    pull(keeper->savedSetting, savedSetting->value);
    link(m_savedIsOn->matched, keeper->keepOn);
    link(keeper->checked, mainMenu.setChecked);
    link(keeper->switchedOn, m_writerOn->write);
    link(keeper->switchedOff, m_writerOff->write);

    // Restored entries enter through the same add input that EvaluationFlow::wire uses for new
    // equalities.
    link(keeper->restored, archive.input(ArchivePorts::add));
    link(keeper->listArchive, archive.input(ArchivePorts::list));
    link(archive.output(ArchivePorts::entry), keeper->entry);
    link(archive.output(ArchivePorts::cleared), keeper->clear);

    // The callback captures the keeper pointer rather than this, so it does not depend on this
    // object, but the keeper itself must still exist at the first paint.
    THIKeptArchive *kept = keeper;
    form.afterFirstPaint([kept] { kept->restore(); });
}

} // namespace velmo
