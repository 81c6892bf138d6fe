#!/usr/bin/env bash
# Starts the local dev server and the desktop runner on loopback, plays the main road.
set -euo pipefail
build=${1:-build/release}
"$build/apps/client/qzclient"
