# The asset generator: time to write every picture and sound, and the size of build/data.
add_executable(bench_assets ${CMAKE_CURRENT_LIST_DIR}/assets_bench.cpp)
target_link_libraries(bench_assets PRIVATE pikoro_assetgen)
target_compile_definitions(bench_assets PRIVATE PIKORO_DATA_DIR="${PIKORO_DATA_DIR}")
set_target_properties(bench_assets PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
