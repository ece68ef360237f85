// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/elementowner.h"
#include "mainwindow/archivekeeping.h"
#include "mainwindow/childcontainers.h"
#include "mainwindow/dialogpieces.h"
#include "mainwindow/evaluationflow.h"
#include "mainwindow/expressionline.h"
#include "mainwindow/keyrouting.h"
#include "mainwindow/menumodes.h"
#include "mainwindow/windowcontrols.h"

namespace velmo {

class THIHub;
class THIMainForm;
class THIMathParse;

/// The main window's graph: the skinned window and its controls, the evaluator, the containers of
/// the archive panel and the dialogs, and one part per concern that makes its small elements and
/// wires them. The parts are made in the order they are declared, with the event gate still
/// closed, then wired; the elements are freed in reverse order of creation, the window last.
///
/// The parts are public so that tests can drive the graph as a user would.
class MainWindowGraph : public ElementOwner
{
public:
    MainWindowGraph();
    ~MainWindowGraph() override;

    THIMainForm &form;
    MainWindowControls controls;
    THIMathParse &evaluator;
    ChildContainers containers;
    ExpressionLineEntries line;
    EvaluationFlow evaluation;
    KeyRouting keys;
    DialogPieces dialogPieces;
    MenuAndModes menu;
    ArchiveKeeping keeping;

private:
    void wireKeypad();
    void wireFrame();

    THIHub &m_creation;
};

} // namespace velmo
