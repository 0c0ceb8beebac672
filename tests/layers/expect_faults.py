#!/usr/bin/env python3
"""Runs the layer check on the fixture folder, whose four files each break
the layer order once, and passes only when the check fails with exactly the
four expected messages (a crash or a missed include fails this test)."""
import subprocess
import sys

EXPECTED = [
    "card/Beside.cpp: 'card' may not include 'records/Other.h' (allowed: card, data, ui, work)",
    "records/Other.h: 'records' may not include 'card/UAra.h' (allowed: data, records, ui)",
    "reports/Upward.cpp: 'reports' may not include 'search/SearchStatements.h' (allowed: data, net, reports, ui)",
    "ui/Upward.h: includes the main window (app/UAnaForm.h)",
]

checker, fixture = sys.argv[1], sys.argv[2]
run = subprocess.run([sys.executable, checker, fixture], capture_output=True, text=True)
lines = [l for l in (run.stdout + run.stderr).splitlines() if l.strip()]
faults = sorted(l for l in lines if not l.endswith("includes against the layer order"))
ok = run.returncode == 1 and faults == EXPECTED
if not ok:
    print(f"exit code {run.returncode}, output:")
    print("\n".join(lines))
    print("expected exit code 1 and:")
    print("\n".join(EXPECTED))
    sys.exit(1)
print("the layer check reported the four expected faults")
