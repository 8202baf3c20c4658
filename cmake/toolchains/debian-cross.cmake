# What every build for another machine shares: Debian's cross compilers
# (g++-TRIPLET), the target's libraries from Debian's multiarch packages
# (LIBRARY:ARCH in /usr/lib/MULTIARCH, with libc6:ARCH), and qemu-user to
# run the target's programs here. The including file says
# CMAKE_SYSTEM_PROCESSOR and sets loancompare_triplet (the compiler's
# prefix), loancompare_multiarch (the library directory's name) and
# loancompare_qemu (qemu-user's program for the target) and
# loancompare_debian_arch (Debian's name for the target, which
# .ci/provision-cross reads, as it reads loancompare_multiarch).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${loancompare_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${loancompare_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${loancompare_multiarch})

# Headers and libraries come from the cross compiler's own tree and from the
# multiarch directories; the tools that run during the build are this
# machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${loancompare_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR}
    /usr/lib/${loancompare_multiarch}/pkgconfig:/usr/share/pkgconfig)

# No binfmt handler is needed: whatever runs a target program (test
# discovery, ctest, the tests that start the program) goes through qemu,
# with the cross compiler's tree (/usr/TRIPLET) as the target's root. The
# program was linked against that tree's C library, and its loader goes
# with that C library only: the loader would otherwise take the multiarch
# C library (LIBRARY:ARCH, a later build) through this machine's library
# cache, and a child started with fork() under that pair never runs. The
# target's other libraries (MPFR, GMP, ncurses) come from the multiarch
# directories as usual.
set(CMAKE_CROSSCOMPILING_EMULATOR ${loancompare_qemu}
    -L /usr/${loancompare_triplet}
    -E LD_LIBRARY_PATH=/usr/${loancompare_triplet}/lib)
