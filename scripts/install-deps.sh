#!/usr/bin/env bash
# Installs from Debian's packages whatever the build and the tests need and
# the machine lacks. Safe to run again: installed packages are left alone.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libhunspell-dev hunspell-ru
          # The desktop program: Qt 6 Widgets, WebEngine, WebChannel, PDF and
          # PDF editing, the company lookup's JSON, headless checks of
          # printed pages, and fuzzing.
          qt6-base-dev qt6-declarative-dev qt6-webengine-dev qt6-pdf-dev libqpdf-dev qpdf
          # Print jobs go to CUPS through its lp command.
          cups-client
          nlohmann-json3-dev pkgconf poppler-utils xvfb clang libclang-rt-14-dev llvm-14
          # The instruction meter (scripts/meter.sh).
          valgrind
          # Qt's own texts in Russian (dialogs, message boxes, the browser's
          # menus), and Qt's SVG plug-in that draws the program's icon.
          qt6-translations-l10n libqt6svg6
          # TLS for the company lookup, and the tool its tests make certificates with.
          libssl3 openssl
          # Fonts for the headless tests of the font list and the pages.
          fontconfig fonts-dejavu-core
          # Metric twins of Times New Roman and Arial, which templates name:
          # printed pages break where they would with those faces.
          fonts-liberation2
          # Checks that exported documents open in LibreOffice Writer.
          libreoffice-writer-nogui)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
