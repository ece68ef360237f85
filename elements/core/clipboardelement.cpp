/*
 * Puts the text form of a received value on the clipboard.
 */
#include "elements/core/clipboardelement.h"

#include "elements/core/services.h"

namespace velmo {

void ClipboardElement::onPut(const TData &value)
{
    Services::clipboard().setText(value.toText());
}

} // namespace velmo
