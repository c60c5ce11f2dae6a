#pragma once
// The start every mesh vertex shader shares: the language, the mesh's vertex attributes at the locations the
// renderer binds them to, and the transforms it sets for each draw. A string literal, so a shader's source is
// still one literal: LUDO_MESH_VERTEX_PREAMBLE R"(... the rest ...)". A shader that does not read an attribute
// may leave it unused.

#define LUDO_MESH_VERTEX_PREAMBLE                \
    "#version 300 es\n"                          \
    "layout(location = 0) in vec3 a_Position;\n" \
    "layout(location = 1) in vec3 a_Normal;\n"   \
    "layout(location = 2) in vec2 a_Uv;\n"       \
    "layout(location = 3) in vec4 a_Color;\n"    \
    "uniform mat4 u_Projection;\n"               \
    "uniform mat4 u_View;\n"                     \
    "uniform mat4 u_Model;\n"                    \
    "uniform mat3 u_NormalMatrix;\n"
