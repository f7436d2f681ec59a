# Sourced by the build scripts: one compiler cache outside the clone, keyed by
# paths relative to it, so a fresh clone on the same machine (and every tree
# of one clone: build/ and the sanitizer trees) compiles little.
# Run from the top of the clone.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quenlor-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
