#!/usr/bin/env bash
# Builds static WebAssembly copies of the libraries the game links (SDL2, SDL2_image with PNG
# through libpng and zlib and JPEG through its bundled decoder, SDL2_ttf with FreeType, SDL2_mixer with its bundled Ogg Vorbis decoder)
# from Debian's source packages, into a cache folder named after their versions and the
# compiler's. Prints that folder (the prefix to build the game against). A second run finds the
# folder and returns at once.
set -euo pipefail
jobs=${RAVELUNE_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ravelune-web
recipe=3  # raise when this script builds the libraries differently

fail() { echo "build-web-deps: $*" >&2; exit 1; }
for tool in emcc emar emcmake apt-get dpkg-source; do
  command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/setup-web.sh"
done

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer libpng1.6 zlib freetype)
# The versions Debian would give us now name the cache, so an update of any of them builds anew.
uris=$(apt-get source --print-uris -q "${sources[@]}" 2>/dev/null | grep -o "'[^']*\.dsc'" | tr -d "'") ||
  fail "cannot find Debian's source packages; run scripts/setup-web.sh (it adds the source entries)"
[ "$(echo "$uris" | wc -l)" -eq ${#sources[@]} ] || fail "not every source package was found: ${sources[*]}"
emver=$(emcc -dumpversion)
key=$( (echo "$recipe $emver"; echo "$uris" | xargs -n1 basename | sort) | sha256sum | cut -c1-16)
prefix=$cache/deps-$emver-$key
# Several clones on one machine share the cache: one builds, the others wait for it.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include/SDL2"
cd "$work"
echo "build-web-deps: fetching ${sources[*]}" >&2
apt-get source -q --download-only "${sources[@]}" >/dev/null 2>"$work/fetch.log" || {
  cat "$work/fetch.log" >&2
  fail "apt-get source failed"
}
for dsc in *.dsc; do dpkg-source -q -x "$dsc" >/dev/null 2>>"$work/fetch.log" || fail "cannot unpack $dsc"; done
dir() { ls -d "$work/$1"-[0-9]*/ | head -1; }

flags=(-O2)
# Compiles the given C files into lib$1.a with the flags after --.
archive() {
  local name=$1
  shift
  local cflags=() files=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do files+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  cflags=("$@")
  mkdir -p "$work/obj-$name"
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'emcc "$@" -c "{}" -o "'"$work/obj-$name"'/$(echo {} | tr / _).o"' _ "${flags[@]}" "${cflags[@]}" \
    || fail "compiling $name failed"
  emar rcs "$prefix/lib/lib$name.a" "$work/obj-$name"/*.o
}

echo "build-web-deps: zlib, libpng" >&2
z=$(dir zlib)
(cd "$z" && archive z adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c \
  infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c -- -DHAVE_UNISTD_H)
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
p=$(dir libpng1.6)
cp "$p/scripts/pnglibconf.h.prebuilt" "$p/pnglibconf.h"
(cd "$p" && archive png png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c \
  pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c -- -I"$prefix/include")
cp "$p/png.h" "$p/pngconf.h" "$p/pnglibconf.h" "$prefix/include/"

echo "build-web-deps: SDL2" >&2
s=$(dir libsdl2)
emcmake cmake -S "$s" -B "$work/build-sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
  >"$work/sdl2.log" 2>&1 || { tail -30 "$work/sdl2.log" >&2; fail "SDL2 configuration failed"; }
cmake --build "$work/build-sdl2" -j "$jobs" >>"$work/sdl2.log" 2>&1 &&
  cmake --install "$work/build-sdl2" >>"$work/sdl2.log" 2>&1 || { tail -30 "$work/sdl2.log" >&2; fail "SDL2 build failed"; }

echo "build-web-deps: FreeType" >&2
f=$(dir freetype)
emcmake cmake -S "$f" -B "$work/build-freetype" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
  >"$work/freetype.log" 2>&1 &&
  cmake --build "$work/build-freetype" -j "$jobs" >>"$work/freetype.log" 2>&1 &&
  cmake --install "$work/build-freetype" >>"$work/freetype.log" 2>&1 || {
  tail -30 "$work/freetype.log" >&2
  fail "FreeType build failed"
}

sdlinc=(-I"$prefix/include" -I"$prefix/include/SDL2")
echo "build-web-deps: SDL2_image, SDL2_ttf, SDL2_mixer" >&2
i=$(dir libsdl2-image)
(cd "$i" && archive SDL2_image IMG.c IMG_avif.c IMG_bmp.c IMG_gif.c IMG_jxl.c IMG_lbm.c IMG_pcx.c \
  IMG_png.c IMG_pnm.c IMG_qoi.c IMG_svg.c IMG_tga.c IMG_tif.c IMG_webp.c IMG_xcf.c IMG_xpm.c IMG_xv.c \
  IMG_xxx.c -- "${sdlinc[@]}" -DLOAD_PNG)
# JPEG (the workshop's imports) through the decoder SDL2_image bundles; PNG stays with libpng.
(cd "$i" && archive SDL2_image IMG_jpg.c IMG_stb.c -- "${sdlinc[@]}" -DLOAD_JPG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_JPG=0)
cp "$i/SDL_image.h" "$prefix/include/SDL2/"
t=$(dir libsdl2-ttf)
(cd "$t" && archive SDL2_ttf SDL_ttf.c -- "${sdlinc[@]}" -I"$prefix/include/freetype2" -DTTF_USE_HARFBUZZ=0)
cp "$t/SDL_ttf.h" "$prefix/include/SDL2/"
m=$(dir libsdl2-mixer)
(cd "$m" && archive SDL2_mixer src/*.c src/codecs/*.c -- "${sdlinc[@]}" -Iinclude -Isrc -Isrc/codecs \
  -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB)
cp "$m/include/SDL_mixer.h" "$prefix/include/SDL2/"

# pkg-config files for the game's build, which asks for these four by name.
for lib in SDL2_image:png:z SDL2_ttf:freetype:z SDL2_mixer::; do
  IFS=: read -r name dep1 dep2 <<<"$lib"
  libs="-L\${libdir} -l$name"
  [ -n "$dep1" ] && libs+=" -l$dep1"
  [ -n "$dep2" ] && libs+=" -l$dep2"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name built for WebAssembly
Version: 2
Requires: sdl2
Libs: $libs
Cflags: -I\${includedir}/SDL2
PC
done

# nlohmann-json is header-only: the desktop's copy, with a CMake package file of its own here.
[ -f /usr/include/nlohmann/json.hpp ] || fail "nlohmann-json3-dev is missing; run scripts/setup.sh"
cp -r /usr/include/nlohmann "$prefix/include/"
mkdir -p "$prefix/lib/cmake/nlohmann_json"
cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<'CM'
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include")
endif()
CM
echo 'set(PACKAGE_VERSION 3.11.2)
set(PACKAGE_VERSION_COMPATIBLE TRUE)' >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake"

touch "$prefix/.complete"
rm -rf "$work"
# Copies of other versions are not used again by this clone; they are large.
for old in "$cache"/deps-*; do [ "$old" = "$prefix" ] || rm -rf "$old"; done
echo "build-web-deps: built in $(($(date +%s) - started)) s into $prefix" >&2
echo "$prefix"
