/*
 * Hands the shared dialog graph this window's caption and frame, from which the base constructor
 * builds it.
 */
#include "dialogs/baseconversion/tclasschildform_33245f0.h"

namespace velmo {

TClassChildForm_33245F0::TClassChildForm_33245F0(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner,
                  {"Перевод чисел в другие системы", layout::baseconversiondialog::kFrame})
{ }

} // namespace velmo
