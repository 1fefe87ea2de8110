# The games the menu starts, with the point of their pictures, for the benchmark to enter them.
add_executable(bench_menu_games ${CMAKE_CURRENT_LIST_DIR}/menu_games_bench.cpp)
target_link_libraries(bench_menu_games PRIVATE pikoro_app)
