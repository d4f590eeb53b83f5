# Cross builds for 32-bit Arm Linux with the hardware float ABI (the armhf preset, as on many Raspberry Pi
# systems); the tests run under qemu-arm-static (cmake/debian-cross.cmake). The compiler has no 128-bit
# integer here, so the exact engine takes abseil's (fixedpoint/uint128.h).
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
velmora_debian_cross(arm arm-linux-gnueabihf arm-linux-gnueabihf qemu-arm-static)
