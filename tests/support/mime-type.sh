#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bench file type as a desktop reads it: the MIME database built from our entry alone, in a
# temporary folder, names *.kemra files, knows a bench file by its first bytes and takes it for
# JSON.
set -euo pipefail
entry=$1
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir "$db/packages"
cp "$entry" "$db/packages/kemra.xml"
update-mime-database "$db" >"$db/log" 2>&1 || true
fail() {
    echo "FAILED: $1" >&2
    cat "$db/log" >&2
    exit 1
}
grep -qx '50:application/x-kemra-bench:\*\.kemra' "$db/globs2" || fail "*.kemra is not named"
grep -q 'application/x-kemra-bench' "$db/magic" || fail "no rule for a bench file's content"
grep -qx 'application/x-kemra-bench application/json' "$db/subclasses" || fail "not JSON"
echo "ok: application/x-kemra-bench"
