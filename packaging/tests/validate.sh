#!/bin/sh
# Runs a validator on a file; skipped (77) where the validator is missing.
# Usage: validate.sh <validator> [arguments...] <file>
command -v "$1" >/dev/null 2>&1 || {
  echo "$1 is not installed"
  exit 77
}
exec "$@"
