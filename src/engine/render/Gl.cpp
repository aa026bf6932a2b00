#include "engine/render/Gl.h"

#include "platform/Log.h"

namespace trove {

#ifndef NDEBUG
void checkGl(const char* where) {
    for (GLenum error; (error = glGetError()) != GL_NO_ERROR;)
        logError("GL error ", static_cast<unsigned>(error), " in ", where);
}
#endif

} // namespace trove
