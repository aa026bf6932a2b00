/*
 * Drains GL's pending errors into the log, one glGetError call each, until none is left.
 */
#include "engine/render/Gl.h"

#include "platform/Log.h"

namespace trove {

#ifndef NDEBUG
void checkGl(const char* where) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        logError("GL error ", static_cast<unsigned>(error), " in ", where);
}
#endif

} // namespace trove
