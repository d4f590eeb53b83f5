# What the cross toolchain files (cmake/aarch64-linux-gnu.cmake, cmake/arm-linux-gnueabihf.cmake,
# cmake/i686-linux-gnu.cmake) have in common: Debian's cross compiler of one target triplet, that processor's
# multiarch libraries under /usr/lib/<library architecture> (scripts/install-deps.sh installs both), and qemu's
# user-mode emulator, through which ctest and the test discovery start the programs and tests the build makes.
#
# The emulator gets no -L /usr/<triplet>, so that the programs load the multiarch C library with the dynamic
# loader of the same package. With -L the loader came from the cross compiler's sysroot while the library
# search still found the multiarch C library, a different Debian release of it, and fork() never returned in
# the child.
macro(velmora_debian_cross processor triplet libraryArchitecture)
    set(CMAKE_SYSTEM_NAME Linux)
    set(CMAKE_SYSTEM_PROCESSOR ${processor})

    set(CMAKE_C_COMPILER ${triplet}-gcc)
    set(CMAKE_CXX_COMPILER ${triplet}-g++)
    set(CMAKE_LIBRARY_ARCHITECTURE ${libraryArchitecture})

    # The emulator and its arguments follow the three names.
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ARGN})

    # pkg-config must describe that processor's libraries, not this machine's.
    set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${libraryArchitecture}/pkgconfig:/usr/share/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
endmacro()
