#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: quiet when everything is present; uses sudo only when not root.
# When something is missing, apt's output is shown as it goes.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config python3 git
  # the linker of every tree (CMakeLists.txt: QUENLOR_LINKER)
  lld
  # clang builds the thread-sanitizer tree and checks the thread-safety annotations
  clang libclang-rt-14-dev
  # the format check of scripts/test.sh
  clang-format
  # Qt 5
  qtbase5-dev libqt5websockets5-dev libqt5sql5-sqlite libqt5opengl5-dev
  qtmultimedia5-dev libqt5serialport5-dev libqt5svg5-dev qttools5-dev
  qttools5-dev-tools
  # the live-broadcast page's web view
  qtwebengine5-dev
  # libraries
  libboost-all-dev libwebsocketpp-dev libssl-dev libcurl4-openssl-dev
  libjsoncpp-dev rapidjson-dev libfmt-dev libspdlog-dev libyuv-dev
  libturbojpeg0-dev zlib1g-dev libavformat-dev libavcodec-dev libavutil-dev
  libswscale-dev libswresample-dev libsdl2-dev libgoogle-glog-dev
  # the sign-in records' workbooks, and their reading back in tests
  libxlsxwriter-dev python3-openpyxl
  # the desktop capture of the engine SDK (XShm; RandR for its display test)
  libx11-dev libxext-dev libxrandr-dev
  # the window follow (xcb), the capture of one window (X Composite) and its
  # thumbnail scaled by the X server (Render), read again only once the
  # window was drawn in (Damage)
  libxcb1-dev libxcb-composite0-dev libxcb-render0-dev libxcb-damage0-dev
  # typing at a test display (the keyboard guard's tests)
  libxcb-xtest0-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # sqlite3 itself: the local database benchmarks' reference and the sanitizer stress broker
  libsqlite3-dev
  # a display and software OpenGL for the widget and OpenGL tests
  xvfb xauth x11-utils libgl1-mesa-dri openssl
  # the private desktop of scripts/run.sh on a machine without a display: a
  # window manager and a VNC server on 127.0.0.1 to watch it
  openbox x11vnc
  # the fonts of the picture tests (testsupport/pictures/fonts.conf names them)
  fonts-dejavu-core fonts-wqy-microhei
  # the incoming-call ring: Qt Multimedia plays the mp3 through GStreamer
  libqt5multimedia5-plugins gstreamer1.0-plugins-good
  # meeting sound: the machine's devices and their events (PulseAudio's client
  # library), the voice codec, noise suppression and echo cancellation, and a
  # private sound server with a null sink for the sound tests
  libpulse-dev libopus-dev libspeexdsp-dev pulseaudio pulseaudio-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing ${#missing[@]} Debian packages (a first install downloads several" \
     "hundred megabytes and takes some minutes): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
echo "--- apt-get update"
$SUDO apt-get update
echo "--- apt-get install"
# apt's own progress lines stay visible, so a long install does not look
# like a hang.
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
echo "--- installed"
