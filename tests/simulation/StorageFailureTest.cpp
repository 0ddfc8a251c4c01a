// A call whose working storage cannot be obtained gives the null result and
// lets no exception out. Its own executable, since it replaces operator new.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "Reference.h"
#include "Simvela.h"

namespace {

bool refuseLargeBlocks = false;
constexpr std::size_t LargeBlock = 64 * 1024;  // the call's workspace is far larger

}  // namespace

void* operator new(std::size_t size)
{
    if (refuseLargeBlocks && size >= LargeBlock)
        throw std::bad_alloc();
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(StorageFailure, GivesTheNullResult)
{
    refuseLargeBlocks = true;
    const reference::Curves c = reference::LibrarySimvela(reference::DefaultDesign());
    refuseLargeBlocks = false;
    for (const auto& array : c) {
        for (const double x : array)
            ASSERT_EQ(x, SIMVELA_NULL_VALUE);
    }
}

}  // namespace
