# The paced frame loop with nothing to draw: frames per second and processor use.
add_executable(bench_frame_loop ${CMAKE_CURRENT_LIST_DIR}/frame_loop_bench.cpp)
target_link_libraries(bench_frame_loop PRIVATE pikoro_platform pikoro_graphics)
