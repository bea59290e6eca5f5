import './serverDisplay.css';

const count = (value: number | string | undefined) => Number(value ?? 0) || 0;

/** The total, " / ", and the online count in the success colour. */
export function MemberCount({ total, online }: { total?: number | string; online?: number | string }) {
  return (
    <span className="MemberCount">
      {count(total)} / <span className="MemberCount-online">{count(online)}</span>
    </span>
  );
}
