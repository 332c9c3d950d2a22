#!/usr/bin/env bash
# The wait window of the mail request on a real X server: the widget test
# runs on Qt's xcb platform under an Xvfb of its own, and its stand-in mail
# launcher takes a picture of the wait window from the X server the moment
# it is started.
#   mailwait.sh <path to zindle_e2e_mailwait_test>
set -euo pipefail
client_test=$(realpath "$1")
source "$(dirname "$0")/session.sh"

start_xvfb
QT_QPA_PLATFORM=xcb "$client_test" || fail "the mail request's wait window test failed"
echo "PASS: the wait window is drawn before the mail launcher starts"
