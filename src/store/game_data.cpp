/*
 * Gives GameData its own storage: where MAP_POPULATE exists, each object gets private anonymous
 * pages mapped and touched up front, and delete unmaps that size; elsewhere the global allocator
 * serves.
 */
#include "store/game_data.h"

#include <sys/mman.h>

#include <new>

namespace pebron {

void* GameData::operator new(std::size_t size) {
#ifdef MAP_POPULATE
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (data == MAP_FAILED) throw std::bad_alloc();
  return data;
#else
  return ::operator new(size);
#endif
}

void GameData::operator delete(void* data, std::size_t size) noexcept {
#ifdef MAP_POPULATE
  munmap(data, size);
#else
  ::operator delete(data, size);
#endif
}

}  // namespace pebron
