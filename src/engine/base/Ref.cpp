#include "engine/base/Ref.h"

#include <vector>

namespace trove {
namespace {

std::vector<RefCounted*>& pool() {
    static std::vector<RefCounted*> objects;
    return objects;
}

} // namespace

void autorelease(RefCounted* object) {
    pool().push_back(object);
}

void drainAutoreleasePool() {
    // Letting go may free objects whose destructors make new ones, which join the pool meanwhile.
    while (!pool().empty()) {
        std::vector<RefCounted*> objects;
        objects.swap(pool());
        for (RefCounted* object : objects)
            object->release();
    }
}

} // namespace trove
