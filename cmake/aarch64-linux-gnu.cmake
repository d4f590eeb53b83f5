# Cross builds for 64-bit Arm Linux (the arm64 preset); the tests run under qemu-aarch64-static
# (cmake/debian-cross.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
velmora_debian_cross(aarch64 aarch64-linux-gnu aarch64-linux-gnu qemu-aarch64-static)
