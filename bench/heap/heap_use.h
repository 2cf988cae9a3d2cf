// The heap that this program holds, counted by its own global operator new and delete.
#pragma once

#include <cstddef>

std::size_t HeapInUse();

// The most held at once since the last reset.
std::size_t HeapPeak();
void ResetHeapPeak();
