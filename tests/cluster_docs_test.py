#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The job runners' files of docs/cluster/ hold up.

    cluster_docs_test.py DOCS_CLUSTER_DIR LUMIGRAM_CARD

The Kubernetes Indexed Job parses as YAML (PyYAML), is an Indexed Job whose
completions, parallelism and PARTS agree, and its command, run by sh for each
index, gives every part once. The Slurm array script passes `bash -n`, and
run for tasks of an array numbered from 0 or from 1 gives every part once.
Neither Kubernetes nor Slurm runs here: the commands run with a stand-in
lumigram-card that prints its arguments, and every option they pass is one
that the real lumigram-card lists in --help.
"""

import os
import re
import subprocess
import sys
import tempfile

import yaml

docs, card = sys.argv[1], sys.argv[2]
failures = []


def fail(message):
    failures.append(message)


def stand_in(folder):
    """A lumigram-card on PATH that prints its arguments, one a line."""
    path = os.path.join(folder, "lumigram-card")
    with open(path, "w", encoding="utf-8") as f:
        f.write('#!/bin/sh\nfor a in "$@"; do printf "%s\\n" "$a"; done\n')
    os.chmod(path, 0o755)
    return dict(os.environ, PATH=folder + os.pathsep + os.environ["PATH"])


def shard_of(arguments, where):
    """The K/N given to --shard; the other options must be lumigram-card's."""
    known = set(re.findall(r"--[a-z][a-z-]*", subprocess.run([card, "--help"], capture_output=True,
                                                               text=True, check=True).stdout))
    for option in (a for a in arguments if a.startswith("--")):
        if option not in known:
            fail("%s passes %s, which lumigram-card does not know" % (where, option))
    for needed in ("--batch", "--out", "--shard"):
        if needed not in arguments:
            fail("%s runs lumigram-card without %s" % (where, needed))
    return arguments[arguments.index("--shard") + 1] if "--shard" in arguments else None


with tempfile.TemporaryDirectory() as folder:
    env = stand_in(folder)

    # The Kubernetes Indexed Job.
    manifest = os.path.join(docs, "lumigram-indexed-job.yaml")
    with open(manifest, encoding="utf-8") as f:
        documents = list(yaml.safe_load_all(f))
    job = documents[0] if len(documents) == 1 else {}
    body = job.get("spec", {})
    if job.get("apiVersion") != "batch/v1" or job.get("kind") != "Job" or body.get("completionMode") != "Indexed":
        fail("%s is not one Indexed Job of batch/v1" % manifest)
    container = body.get("template", {}).get("spec", {}).get("containers", [{}])[0]
    variables = {e["name"]: e.get("value") for e in container.get("env", [])}
    parts = int(variables.get("PARTS") or 0)
    if not parts or body.get("completions") != parts or body.get("parallelism") != parts:
        fail("%s: completions %s, parallelism %s and PARTS %s differ" %
             (manifest, body.get("completions"), body.get("parallelism"), variables.get("PARTS")))
    command = container.get("command", []) + container.get("args", [])
    shards = []
    for index in range(parts):
        run = subprocess.run(command, capture_output=True, text=True,
                             env=dict(env, JOB_COMPLETION_INDEX=str(index), PARTS=str(parts)))
        if run.returncode != 0:
            fail("%s: the command of index %d fails: %s" % (manifest, index, run.stderr))
            continue
        shards.append(shard_of(run.stdout.splitlines(), manifest))
    if shards != ["%d/%d" % (k, parts) for k in range(1, parts + 1)]:
        fail("%s: the pods run the parts %s, not 1/%d to %d/%d once each" % (manifest, shards, parts, parts, parts))

    # The Slurm job array.
    script = os.path.join(docs, "lumigram-array.sbatch")
    syntax = subprocess.run(["bash", "-n", script], capture_output=True, text=True)
    if syntax.returncode != 0:
        fail("bash -n %s: %s" % (script, syntax.stderr))
    with open(script, encoding="utf-8") as f:
        array = re.search(r"^#SBATCH --array=(\d+)-(\d+)$", f.read(), re.M)
    if not array:
        fail("%s has no #SBATCH --array=FIRST-LAST line" % script)
    else:
        count = int(array.group(2)) - int(array.group(1)) + 1
        for first in (0, 1):  # the same script for an array numbered either way
            shards = []
            for task in range(first, first + count):
                run = subprocess.run(["bash", script, "friends.csv", "cards"], capture_output=True, text=True,
                                     env=dict(env, SLURM_ARRAY_TASK_ID=str(task), SLURM_ARRAY_TASK_MIN=str(first),
                                              SLURM_ARRAY_TASK_COUNT=str(count)))
                if run.returncode != 0:
                    fail("%s: task %d fails: %s" % (script, task, run.stderr))
                    continue
                shards.append(shard_of(run.stdout.splitlines(), script))
            if shards != ["%d/%d" % (k, count) for k in range(1, count + 1)]:
                fail("%s: tasks from %d run the parts %s" % (script, first, shards))

for message in failures:
    print("cluster docs: " + message, file=sys.stderr)
if not failures:
    print("docs/cluster: the Indexed Job and the Slurm array each run every part once")
sys.exit(1 if failures else 0)
