// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace velmo {

class ElementOwner;
class THIMainForm;
class THIMultiElement;

/// The containers of the main graph's child graphs, in their creation order: the archive panel
/// and the seven dialogs. Their ports are named by `ArchivePorts` and the dialog port lists.
struct ChildContainers
{
    /// The containers; the archive panel will sit on `form`, the main window, which also owns
    /// the dialog windows.
    ChildContainers(ElementOwner &graph, THIMainForm &form);

    /// Builds the child graphs, in the order the containers were made.
    void createChildren() const;

    THIMultiElement *archive = nullptr;
    THIMultiElement *powerDialog = nullptr;
    THIMultiElement *rootDialog = nullptr;
    THIMultiElement *extraFunctionsDialog = nullptr;
    THIMultiElement *aboutDialog = nullptr;
    THIMultiElement *legendDialog = nullptr;
    THIMultiElement *bitOperationsDialog = nullptr;
    THIMultiElement *baseConversionDialog = nullptr;
};

} // namespace velmo
