// The turning background's shader program, built once for the context, and the texture
// coordinates of each window pixel it is given.
#define GL_GLEXT_PROTOTYPES 1
#include "platform/video/TileProgram.h"

#include <SDL_opengl.h>
#include <cmath>
#include <cstdio>

namespace {
// The quad covers the viewport exactly (its corners at -1 and 1), so nothing is clipped, and its
// texture coordinates are carried linearly across the screen, as an affine map needs.
const char* const kVertexShader = "#version 130\n"
                                  "noperspective out vec2 tileCoord;\n"
                                  "void main() {\n"
                                  "  gl_Position = gl_Vertex;\n"
                                  "  tileCoord = gl_MultiTexCoord0.xy;\n"
                                  "}\n";
const char* const kFragmentShader = "#version 130\n"
                                    "uniform sampler2D tile;\n"
                                    "noperspective in vec2 tileCoord;\n"
                                    "void main() { gl_FragColor = texture(tile, tileCoord); }\n";

struct Program {
    GLuint name = 0;
    bool wanted = false; // a background was drawn without it
    bool tried = false;
    bool allowed = true;
};
Program program;

// True when the context's shading language is at least version 1.30.
bool OffersGlsl130() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    int major = 0, minor = 0;
    if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
        return false;
    }
    return major > 1 || (major == 1 && minor >= 30);
}

GLuint Compile(GLenum kind, const char* text) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(GLuint vertex, GLuint fragment) {
    const GLuint linked = glCreateProgram();
    glAttachShader(linked, vertex);
    glAttachShader(linked, fragment);
    glLinkProgram(linked);
    GLint ok = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        glDeleteProgram(linked);
        return 0;
    }
    return linked;
}

void Build() {
    if (!OffersGlsl130()) {
        return;
    }
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, kFragmentShader) : 0;
    program.name = fragment != 0 ? Link(vertex, fragment) : 0;
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (program.name != 0) {
        glUseProgram(program.name);
        glUniform1i(glGetUniformLocation(program.name, "tile"), 0);
        glUseProgram(0);
    }
    // A failure leaves no error behind for the drawing code's own checks.
    while (glGetError() != GL_NO_ERROR) {
    }
}

// The window position of object point (x, y, 0) is a (x, y) + b for the current matrices and the
// viewport; false when they project (the position's w depends on x or y).
bool WindowFromObject(const GLint viewport[4], double a[2][2], double b[2]) {
    GLfloat mv[16], pr[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, mv);
    glGetFloatv(GL_PROJECTION_MATRIX, pr);
    double m[16]; // projection times model-view, column-major
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            m[c * 4 + r] = 0;
            for (int k = 0; k < 4; ++k) {
                m[c * 4 + r] += static_cast<double>(pr[k * 4 + r]) * mv[c * 4 + k];
            }
        }
    }
    const double w = m[15];
    if (m[3] != 0 || m[7] != 0 || w == 0) {
        return false;
    }
    const double half[2] = {viewport[2] * 0.5, viewport[3] * 0.5};
    for (int r = 0; r < 2; ++r) {
        a[r][0] = half[r] * m[0 + r] / w;
        a[r][1] = half[r] * m[4 + r] / w;
        b[r] = viewport[r] + half[r] * (m[12 + r] / w + 1);
    }
    return true;
}

// The texture coordinates at the viewport's four corners (left bottom, right bottom, right top,
// left top), or false where the quad leaves part of the viewport uncovered, is seen edge on or
// is projected.
bool CornerCoordinates(const TileQuad& quad, GLfloat corners[4][2]) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    double a[2][2], b[2];
    if (!WindowFromObject(viewport, a, b)) {
        return false;
    }
    const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (std::fabs(det) < 1e-9) {
        return false;
    }
    const double x0 = viewport[0], y0 = viewport[1];
    const double x1 = x0 + viewport[2], y1 = y0 + viewport[3];
    const double windows[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        // The object point under the window corner: the inverse of a applied to (corner - b).
        const double px = windows[i][0] - b[0], py = windows[i][1] - b[1];
        const double x = (a[1][1] * px - a[0][1] * py) / det;
        const double y = (a[0][0] * py - a[1][0] * px) / det;
        if (x < quad.left || x > quad.right || y < quad.bottom || y > quad.top) {
            return false;
        }
        const TileCoordinates& c = quad.coordinates;
        corners[i][0] = static_cast<GLfloat>(c.s[0] * x + c.s[1] * y + c.s[2]);
        corners[i][1] = static_cast<GLfloat>(c.t[0] * x + c.t[1] * y + c.t[2]);
    }
    return true;
}
} // namespace

void PrepareTileProgram() {
    if (program.wanted && !program.tried) {
        Build();
        program.tried = true;
    }
}

bool DrawTileOverViewport(const TileQuad& quad) {
    program.wanted = true;
    GLfloat corners[4][2];
    if (!program.allowed || program.name == 0 || !CornerCoordinates(quad, corners)) {
        return false;
    }
    static const GLfloat kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    glUseProgram(program.name);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2f(corners[i][0], corners[i][1]);
        glVertex2f(kCorners[i][0], kCorners[i][1]);
    }
    glEnd();
    glUseProgram(0);
    return true;
}

void ForgetTileProgram() {
    const bool allowed = program.allowed;
    program = Program{};
    program.allowed = allowed;
}

void SetTileProgramUse(bool use) { program.allowed = use; }
