import { parseReleaseNotes, type ReleaseNotesRun } from './releaseNotes';
import './ReleaseNotes.css';

function Runs({ runs }: { runs: ReleaseNotesRun[] }) {
  return runs.map((run, index) =>
    run.kind === 'text' ? (
      run.text
    ) : (
      <span key={index} className="ReleaseNotes-run" data-kind={run.kind}>
        {run.text}
      </span>
    ),
  );
}

/** The release notes of an update offer; nothing when they hold no block. */
export function ReleaseNotes({ notes }: { notes: string | undefined }) {
  const blocks = parseReleaseNotes(notes);
  if (blocks.length === 0) return null;
  return (
    <div className="ReleaseNotes">
      {blocks.map((block, index) => (
        <div key={index} className="ReleaseNotes-block" data-kind={block.kind}>
          <Runs runs={block.content} />
        </div>
      ))}
    </div>
  );
}
