# Sourced by the build scripts: every build tree of one checkout compiles
# through one compiler cache in build/ccache, so that a tree that repeats
# another's compilations (README.md's Windows build, package.sh's clean
# trees) only links. A fresh clone starts with an empty cache. Trees must
# sit directly in build/ (build/NAME): the cache matches paths relative to
# the tree. The presets take the launcher from CMAKE_CXX_COMPILER_LAUNCHER
# and CMAKE_C_COMPILER_LAUNCHER, which CMake also reads for any new tree.
if command -v ccache >/dev/null 2>&1; then
    tolvane_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    export CCACHE_DIR="$tolvane_root/build/ccache"
    export CCACHE_BASEDIR="$tolvane_root"
    # The compiler's own dependency files instead of a second preprocessor run.
    export CCACHE_DEPEND=1
    export CCACHE_MAXSIZE=2G
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CMAKE_C_COMPILER_LAUNCHER=ccache
fi
