#pragma once

#include <GLES2/gl2.h>

namespace trove {

/// In builds with assertions, logs any GL error that the last calls left, naming where it was seen.
#ifdef NDEBUG
inline void checkGl(const char*) {}
#else
void checkGl(const char* where);
#endif

} // namespace trove
