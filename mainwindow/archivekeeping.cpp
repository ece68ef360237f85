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

namespace velmo {

namespace {

// Beside the view and the float mode, in their style; no value is off.
constexpr char kKeepKey[] = "Software\\Velmo_calc\\archive";
constexpr char kValueName[] = "1250";
constexpr char kOnText[] = "yes";
constexpr char kOffText[] = "no";

} // namespace

ArchiveKeeping::ArchiveKeeping(ElementOwner &graph)
    : keeper(&graph.make<THIKeptArchive>(kOnText))
    , savedSetting(&graph.make<THISettingsValue>(kKeepKey, kValueName))
    , m_savedIsOn(&graph.make<THICase>(TData(kOnText)))
    , m_writerOn(&graph.make<THISettingsValue>(kKeepKey, kValueName, kOnText))
    , m_writerOff(&graph.make<THISettingsValue>(kKeepKey, kValueName, kOffText))
{ }

void ArchiveKeeping::wire(THIMainForm &form, THIPopupMenu &mainMenu, THIMultiElement &archive)
{
    link(savedSetting->result, m_savedIsOn->check);
    pull(keeper->savedSetting, savedSetting->value);
    link(m_savedIsOn->matched, keeper->keepOn);
    link(keeper->checked, mainMenu.setChecked);
    link(keeper->switchedOn, m_writerOn->write);
    link(keeper->switchedOff, m_writerOff->write);

    link(keeper->restored, archive.input(ArchivePorts::add));
    link(keeper->listArchive, archive.input(ArchivePorts::list));
    link(archive.output(ArchivePorts::entry), keeper->entry);
    link(archive.output(ArchivePorts::cleared), keeper->clear);

    THIKeptArchive *kept = keeper;
    form.afterFirstPaint([kept] { kept->restore(); });
}

} // namespace velmo
