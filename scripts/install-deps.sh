#!/usr/bin/env bash
# Installs every Debian package Deckmarch needs to build, test and run. Does nothing when all are there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libopenal-dev libstb-dev libvorbis-dev
  nlohmann-json3-dev libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
