#!/usr/bin/env node
// Prints the failed tests of a vitest JSON report, each with the lines of its message that
// name a failure. A media test runs its file again in a namespace of its own and carries that
// run's whole output in its message: the digest keeps the inner failures visible at the end of
// a long log, where a CI page shows only the last lines.
//   scripts/failure-digest.mjs REPORT.json
import { readFileSync } from 'node:fs';

const MARKERS = /FAIL|×|✗|Error|expected|Expected|Received|timed out|Test Files|Tests +\d/;
const LINES_PER_TEST = 30;
const plain = (text) => text.replace(/\x1b\[[0-9;]*m/g, '');

const report = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const failed = report.testResults.flatMap((file) =>
  file.assertionResults
    .filter((test) => test.status === 'failed')
    .map((test) => ({ file: file.name, title: test.fullName, messages: test.failureMessages ?? [] })),
);
if (failed.length) console.log(`\nFailed (${failed.length}):`);
for (const test of failed) {
  console.log(`\n✗ ${test.file.replace(`${process.cwd()}/`, '')} › ${test.title}`);
  const all = plain(test.messages.join('\n'))
    .split('\n')
    .map((line) => line.trim())
    .filter(Boolean);
  const marked = all.filter((line, index) => MARKERS.test(line) && all.indexOf(line) === index);
  // A message with none of the markers is shown from its start.
  const lines = marked.length ? marked : all;
  for (const line of lines.slice(0, LINES_PER_TEST)) console.log(`  ${line.slice(0, 300)}`);
  if (lines.length > LINES_PER_TEST) console.log(`  … ${lines.length - LINES_PER_TEST} more`);
}
