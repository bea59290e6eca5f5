interface StoppableEvent {
  stopPropagation(): void;
  preventDefault(): void;
}

/** A handler for buttons inside clickable rows: the click stays with the button. */
export function stopEvent(_ignored?: unknown) {
  return (event: StoppableEvent) => {
    event.stopPropagation();
    event.preventDefault();
  };
}
