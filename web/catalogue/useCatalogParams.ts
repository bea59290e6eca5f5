import { useSearchParams } from 'react-router';

/** The catalogue's query and game tag, kept in the address without adding history entries. */
export function useCatalogParams() {
  const [params, setParams] = useSearchParams();
  const change = (name: string, value: string | undefined) =>
    setParams(
      (current) => {
        const next = new URLSearchParams(current);
        if (value === undefined) next.delete(name);
        else next.set(name, value);
        return next;
      },
      { replace: true },
    );
  return {
    query: params.get('q') ?? '',
    tag: params.get('tag') ?? undefined,
    setQuery: (text: string) => change('q', text.trim() ? text : undefined),
    setTag: (value: string | undefined) => change('tag', value),
  };
}
