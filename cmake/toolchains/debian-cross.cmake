# What every build for another machine shares: Debian's cross compilers
# (g++-TRIPLET, with the target's C and C++ libraries under /usr/TRIPLET),
# the target's other libraries (MPFR, GMP, ncurses, GoogleTest) from a
# directory of the target's own that .ci/provision-cross fills from the
# archive's packages, and qemu-user to run the target's programs here. The
# including file says CMAKE_SYSTEM_PROCESSOR and sets loancompare_triplet
# (the compiler's prefix), loancompare_multiarch (the library directory's
# name), loancompare_qemu (qemu-user's program for the target) and
# loancompare_debian_arch (Debian's name for the target, which
# .ci/provision-cross reads, as it reads loancompare_multiarch).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${loancompare_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${loancompare_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${loancompare_multiarch})

# The target's libraries, unpacked from its .debs (never installed as
# packages of this machine): build-cross/TRIPLET/sysroot in the source tree
# unless -DLOANCOMPARE_SYSROOT=DIR names another. The test builds that
# CMake makes while configuring read this file again, and are handed the
# same directory.
if(NOT LOANCOMPARE_SYSROOT)
  get_filename_component(LOANCOMPARE_SYSROOT
    "${CMAKE_CURRENT_LIST_DIR}/../../build-cross/${loancompare_triplet}/sysroot"
    ABSOLUTE)
endif()
set(LOANCOMPARE_SYSROOT "${LOANCOMPARE_SYSROOT}" CACHE PATH
  "The target's libraries, as .ci/provision-cross unpacks them")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LOANCOMPARE_SYSROOT)
if(NOT EXISTS "${LOANCOMPARE_SYSROOT}/.packages")
  message(FATAL_ERROR "${LOANCOMPARE_SYSROOT} holds no libraries for "
    "${loancompare_triplet}: run .ci/provision-cross ${loancompare_triplet}")
endif()
set(loancompare_sysroot_lib "${LOANCOMPARE_SYSROOT}/usr/lib/${loancompare_multiarch}")

# Headers and libraries come from that directory and from the cross
# compiler's own tree, and from nowhere else: nothing of this machine's
# /usr is taken for the target's. The tools that run during the build are
# this machine's.
set(CMAKE_FIND_ROOT_PATH "${LOANCOMPARE_SYSROOT}" /usr/${loancompare_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${loancompare_sysroot_lib}/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${LOANCOMPARE_SYSROOT}")
# Every compile sees the target's headers before the compiler's fallback,
# this machine's /usr/include (gmp.h is in the multiarch directory), and
# every link finds the libraries that the target's libraries need there.
foreach(lang C CXX)
  set(CMAKE_${lang}_STANDARD_INCLUDE_DIRECTORIES
    "${LOANCOMPARE_SYSROOT}/usr/include/${loancompare_multiarch}"
    "${LOANCOMPARE_SYSROOT}/usr/include")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-L${loancompare_sysroot_lib} -Wl,-rpath-link,${loancompare_sysroot_lib}")

# No binfmt handler is needed: whatever runs a target program (test
# discovery, ctest, the tests that start the program) goes through qemu,
# with the cross compiler's tree (/usr/TRIPLET) as the target's root. The
# program was linked against that tree's C library, whose loader goes with
# it only, so that tree's lib comes first on the library path; the
# target's other libraries (MPFR, GMP, ncurses) come from the sysroot.
set(CMAKE_CROSSCOMPILING_EMULATOR ${loancompare_qemu}
    -L /usr/${loancompare_triplet}
    -E LD_LIBRARY_PATH=/usr/${loancompare_triplet}/lib:${loancompare_sysroot_lib})
