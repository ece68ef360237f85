// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/stackguard.h"

#include <algorithm>
#include <cstddef>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#elif defined(__APPLE__)
#include <pthread.h>
#elif defined(__linux__)
#include <pthread.h>
#endif

namespace velmo {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

/// Used where the thread's stack cannot be found out: fits a 1 MiB stack with room to spare.
constexpr std::size_t kFallbackBudget = 256 * kKiB;
/// No calculation needs more; keeps the failure quick on threads with huge or unlimited stacks.
constexpr std::size_t kMaxBudget = 64 * kMiB;

struct StackBounds
{
    std::uintptr_t low = 0;
    std::size_t size = 0;
};

StackBounds queryStackBounds()
{
    StackBounds bounds;
#if defined(_WIN32)
    ULONG_PTR low = 0;
    ULONG_PTR high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    bounds.low = static_cast<std::uintptr_t>(low);
    bounds.size = static_cast<std::size_t>(high - low);
#elif defined(__APPLE__)
    pthread_t self = pthread_self();
    const std::uintptr_t high = reinterpret_cast<std::uintptr_t>(pthread_get_stackaddr_np(self));
    bounds.size = pthread_get_stacksize_np(self);
    bounds.low = high - bounds.size;
#elif defined(__linux__)
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        void *address = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attributes, &address, &size) == 0) {
            bounds.low = reinterpret_cast<std::uintptr_t>(address);
            bounds.size = size;
        }
        pthread_attr_destroy(&attributes);
    }
#endif
    return bounds;
}

} // namespace

std::uintptr_t stackLimitBelow(std::uintptr_t here)
{
    // Asking the system can be slow (for the main thread glibc reads the process's memory map), so
    // each thread asks once.
    thread_local StackBounds bounds;
    thread_local bool known = false;
    if (!known) {
        bounds = queryStackBounds();
        known = true;
    }
    if (bounds.size == 0 || here <= bounds.low || here - bounds.low > bounds.size)
        return here > kFallbackBudget ? here - kFallbackBudget : 0;
    // Keep an eighth of the stack below the deepest check, and at least 64 KiB unless the whole
    // stack is so small that half of it must do.
    const std::size_t reserve = std::max(bounds.size / 8, std::min(64 * kKiB, bounds.size / 2));
    const std::size_t available = here - bounds.low;
    const std::size_t budget = available > reserve ? std::min(available - reserve, kMaxBudget) : 0;
    return here - budget;
}

} // namespace velmo
