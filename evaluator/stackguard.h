// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace velmo {

/// The current depth of the stack: a frame address, not the address of a local, so that a
/// sanitizer's fake stack does not disturb the measure. Whether or not this is inlined, it stands
/// a fixed distance below the caller's frame, which is all a comparison of depths needs.
inline std::uintptr_t stackAddress()
{
#if defined(_MSC_VER)
    return reinterpret_cast<std::uintptr_t>(_AddressOfReturnAddress());
#else
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
#endif
}

/// The lowest stack address that the reader may reach when it starts at `here` on the current
/// thread: the thread's own stack bounds less a reserve for what runs below the deepest check
/// (functions, argument sources, unwinding). Stacks grow downwards on every supported platform.
std::uintptr_t stackLimitBelow(std::uintptr_t here);

} // namespace velmo
