#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A list of friends painted and mailed by a Slurm job array of 8 tasks: task K
# runs part K of 8 of the batch (lumigram-card --shard K/8) on a node of its
# own. The list and the cards lie on a file system every node shares; each
# part keeps its own journal of the mail it sent there.
#
#   sbatch --export=ALL,LUMIGRAM_SMTP_PASSWORD lumigram-array.sbatch friends.csv /shared/cards
#
# Every node needs Lumigram installed (its Debian package) and the settings
# file ~/.config/lumigram/lumigram.conf with the [smtp] section; give it
# smtp/rate = the provider's messages a minute divided by the number of tasks.
# A task that fails or is requeued runs again and skips what its part painted
# and sent. The number of tasks is the --array line's alone: keep it a plain
# range (1-8, 0-7).
#SBATCH --job-name=lumigram-cards
#SBATCH --array=1-8
#SBATCH --nodes=1
#SBATCH --cpus-per-task=6
#SBATCH --time=04:00:00
#SBATCH --requeue
#SBATCH --output=lumigram-cards-%A-%a.log
set -eu
list=${1:?give the list: lumigram-array.sbatch LIST CARDS_FOLDER}
cards=${2:?give the folder of the cards: lumigram-array.sbatch LIST CARDS_FOLDER}
part=$((SLURM_ARRAY_TASK_ID - SLURM_ARRAY_TASK_MIN + 1))
exec lumigram-card --batch "$list" --out "$cards" --send --shard "$part/$SLURM_ARRAY_TASK_COUNT"
