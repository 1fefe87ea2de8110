# Pictures and drawing: loading a full-screen picture, and frames of a turning background with
# sprites.
add_executable(bench_graphics ${CMAKE_CURRENT_LIST_DIR}/graphics_bench.cpp)
target_link_libraries(bench_graphics PRIVATE pikoro_graphics pikoro_platform)
